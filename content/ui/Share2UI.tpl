{
 "name": "Share2UI",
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
   "name": "NewPetDexContainer",
   "components": [
    {
     "type": "UIWidget",
     "width": 1000,
     "height": 640
    }
   ],
   "children": [
    {
     "name": "BgContainer",
     "components": [],
     "children": [
      {
       "name": "CloseButton",
       "position": [
        520,
        300,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": []
      }
     ]
    },
    {
     "name": "MainContainer",
     "components": [],
     "children": [
      {
       "name": "BgContainer",
       "components": [],
       "children": [
        {
         "name": "Background",
         "components": [
          {
           "type": "UISprite",
           "width": 1000,
           "height": 640
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "PetDetailInfoContainer",
       "components": [],
       "children": [
        {
         "name": "BgContainer",
         "components": [],
         "children": [
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 60
            }
           ],
           "children": []
          }
         ]
        }
       ]
      },
      {
       "name": "BottomContainer",
       "components": [],
       "children": [
        {
         "name": "GetWay",
         "position": [
          -300,
          -200,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 300,
             "height": 40
            }
           ],
           "children": []
          }
         ]
        },
        {
         "name": "GetTime",
         "position": [
          -300,
          -250,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 300,
             "height": 40
            }
           ],
           "children": []
          }
         ]
        },
        {
         "name": "PlayerAreaLabel",
         "position": [
          200,
          -200,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 400,
           "height": 40
          }
         ],
         "children": []
        },
        {
         "name": "PlayerInfoLabel",
         "position": [
          200,
          -250,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 400,
           "height": 40
          }
         ],
         "children": []
        },
        {
         "name": "QRCodeTexture",
         "position": [
          420,
          -220,
          0
         ],
         "components": [
          {
           "type": "UITexture",
           "width": 120,
           "height": 120
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "ShareButton",
       "position": [
        0,
        -330,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": []
      }
     ]
    }
   ]
  }
 ]
}
