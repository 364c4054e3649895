{
 "name": "ChatMiniUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 5
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Bottom",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "Container",
   "position": [
    -640,
    -420,
    0
   ],
   "children": [
    {
     "name": "HideShowButton",
     "position": [
      330,
      100,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 80
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "Container",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "TweenPosition",
       "from": [
        0,
        0,
        0
       ],
       "to": [
        -660,
        0,
        0
       ],
       "duration": 0.3,
       "enabled": false
      }
     ],
     "children": [
      {
       "name": "OpenChatButton",
       "position": [
        0,
        100,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 620,
         "height": 200
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ]
      },
      {
       "name": "ChatWidget1",
       "position": [
        0,
        149,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "ChatLabel",
         "position": [
          10,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 500,
           "height": 24,
           "pivot": "TopLeft",
           "fontSize": 24,
           "overflow": "ResizeHeight"
          }
         ]
        },
        {
         "name": "SystemContainer",
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "WorldTypeLabel",
           "position": [
            -270,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "text": "World",
             "width": 60,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "ServerTypeLabel",
           "position": [
            -270,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "text": "Server",
             "width": 60,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "WhisperTypeLabel",
           "position": [
            -270,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "text": "Whisper",
             "width": 60,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "ConsortiaTypeLabel",
           "position": [
            -270,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "text": "Guild",
             "width": 60,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "SystemTypeLabel",
           "position": [
            -270,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "text": "System",
             "width": 60,
             "height": 26,
             "fontSize": 20
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "ChatWidget2",
       "position": [
        0,
        94,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "ChatLabel",
         "position": [
          10,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 500,
           "height": 24,
           "pivot": "TopLeft",
           "fontSize": 24,
           "overflow": "ResizeHeight"
          }
         ]
        },
        {
         "name": "SystemContainer",
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "WorldTypeLabel",
           "position": [
            -270,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "text": "World",
             "width": 60,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "ServerTypeLabel",
           "position": [
            -270,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "text": "Server",
             "width": 60,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "WhisperTypeLabel",
           "position": [
            -270,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "text": "Whisper",
             "width": 60,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "ConsortiaTypeLabel",
           "position": [
            -270,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "text": "Guild",
             "width": 60,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "SystemTypeLabel",
           "position": [
            -270,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "text": "System",
             "width": 60,
             "height": 26,
             "fontSize": 20
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
