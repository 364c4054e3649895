{
 "name": "NoticeUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "components": [],
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 1000,
       "height": 620
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      470,
      280,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  },
  {
   "name": "TitleContainer",
   "position": [
    -330,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "ScrollView",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        260,
        520
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "cellWidth": 260,
         "cellHeight": 80
        }
       ]
      },
      {
       "name": "TitleWidget",
       "components": [],
       "children": [
        {
         "name": "SelectLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "UnSelectLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "TagContainer",
         "position": [
          -110,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ClickButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 260,
           "height": 80
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ContentContainer",
   "position": [
    130,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "NoticeScrollView",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        640,
        520
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Table",
       "components": [
        {
         "type": "UITable"
        }
       ],
       "children": [
        {
         "name": "ContentWidget",
         "components": [
          {
           "type": "UIWidget",
           "width": 620,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "NoticeLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 620,
             "height": 40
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
