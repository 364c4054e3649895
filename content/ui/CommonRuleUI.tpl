{
 "name": "CommonRuleUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
   "isBlurMainCamera": true
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "TitleLabel",
     "position": [
      0,
      300,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 40
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      420,
      300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 60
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
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": -1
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
   "name": "ScrollView",
   "components": [
    {
     "type": "UIPanel",
     "clipping": "SoftClip",
     "clipSize": [
      800,
      500
     ]
    },
    {
     "type": "UIScrollView",
     "movement": "Vertical"
    }
   ],
   "children": [
    {
     "name": "RuleItem",
     "children": [
      {
       "name": "BgRuleContainer",
       "position": [
        0,
        180,
        0
       ],
       "children": [
        {
         "name": "BgVsSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 760,
           "height": 120
          }
         ]
        }
       ]
      },
      {
       "name": "RuleContainer",
       "position": [
        0,
        100,
        0
       ],
       "components": [
        {
         "type": "UITable",
         "columns": 1,
         "padding": [
          0,
          8
         ]
        }
       ],
       "children": [
        {
         "name": "RuleWidget",
         "children": [
          {
           "name": "ItemStartSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ],
           "children": [
            {
             "name": "Label",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 40
              }
             ]
            }
           ]
          },
          {
           "name": "ContentLabel",
           "position": [
            40,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 720,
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
